// The Windows program's resources as Windows reads them from an .exe that links
// them: the icon in every size, the version, and what the manifest asks for.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "resources/win32_resource_ids.h"

namespace {

// The icon directory of a group icon resource, as the resource compiler stores it.
#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width;  // 0 stands for 256
  BYTE height;
  BYTE colourCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD id;  // of the RT_ICON resource holding the picture
};
// With two-byte packing the header takes 6 bytes and an entry 14, so eight entries make a resource
// of 6 + 8 * 14 = 118 bytes. Under default alignment an entry would grow to 16 bytes, and every
// entry after the first would be read from the wrong place.
struct GroupIconHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
#pragma pack(pop)

// The bytes of a resource of this program, empty when it has none.
std::vector<BYTE> ResourceBytes(LPCWSTR type, LPCWSTR name) {
  // FindResourceW takes the name before the type, the reverse of this function's parameters. The
  // null module means the .exe of the running process, so the resources must be linked into the
  // test program itself.
  HRSRC found = FindResourceW(nullptr, name, type);
  if (found == nullptr) return {};
  // LockResource gives a pointer into the loaded module: there is nothing to unlock or free, and
  // the bytes are copied out below.
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  return {bytes, bytes + SizeofResource(nullptr, found)};
}

// Gives no entries when the group is missing, shorter than its header, or shorter than its own
// count calls for. HoldsEverySizeInTrueColour then fails, since an empty list of sides differs
// from kSides.
std::vector<GroupIconEntry> IconEntries() {
  const std::vector<BYTE> group = ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_SPACEWARDEN));
  if (group.size() < sizeof(GroupIconHeader)) return {};
  GroupIconHeader header;
  std::memcpy(&header, group.data(), sizeof header);
  std::vector<GroupIconEntry> entries(header.count);
  // Checked before the copy, so that a count larger than the data cannot make memcpy read past the
  // end of the group.
  if (group.size() < sizeof header + entries.size() * sizeof(GroupIconEntry)) return {};
  std::memcpy(entries.data(), group.data() + sizeof header, entries.size() * sizeof(GroupIconEntry));
  return entries;
}

int Side(BYTE stored) { return stored == 0 ? 256 : stored; }

// In the order of the icon's directory: the sides are compared as a list, so a size that is
// missing, doubled or moved fails the test.
constexpr int kSides[] = {16, 20, 24, 32, 40, 48, 64, 256};

TEST(WindowsIcon, HoldsEverySizeInTrueColour) {
  std::vector<int> sides;
  for (const GroupIconEntry& entry : IconEntries()) {
    EXPECT_EQ(Side(entry.width), Side(entry.height));
    EXPECT_EQ(entry.bitCount, 32) << "at " << Side(entry.width) << " pixels";
    sides.push_back(Side(entry.width));
  }
  EXPECT_EQ(sides, std::vector<int>(std::begin(kSides), std::end(kSides)));
}

TEST(WindowsIcon, LargestIsStoredAsPng) {
  constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const GroupIconEntry& entry : IconEntries()) {
    // The directory only describes the pictures. Each is a resource of its own, found by the id in
    // its entry.
    const std::vector<BYTE> picture = ResourceBytes(RT_ICON, MAKEINTRESOURCEW(entry.id));
    // memcmp below reads all eight bytes of the signature, so a shorter picture has to stop the
    // test here.
    ASSERT_GE(picture.size(), sizeof kPngSignature);
    const bool png = std::memcmp(picture.data(), kPngSignature, sizeof kPngSignature) == 0;
    // Holds in both directions: the 256 pixel picture must be a PNG, and a smaller one must not
    // be.
    EXPECT_EQ(png, Side(entry.width) == 256) << "at " << Side(entry.width) << " pixels";
  }
}

TEST(WindowsIcon, LoadsAtEachSizeAsDrawn) {
  for (int side : kSides) {
    // Loaded without LR_SHARED, so the icon belongs to this test and needs the DestroyIcon below.
    auto icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_SPACEWARDEN), IMAGE_ICON, side, side, 0));
    ASSERT_NE(icon, nullptr) << "at " << side << " pixels";
    ICONINFO info{};
    // GetIconInfo makes new bitmaps for the colours and the mask. The caller owns both and must
    // delete them apart from the icon.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    ASSERT_TRUE(GetObjectW(info.hbmColor, sizeof colour, &colour));
    EXPECT_EQ(colour.bmWidth, side);
    EXPECT_EQ(colour.bmHeight, side);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

// A text of the version resource of this program's file.
std::wstring VersionText(const std::vector<BYTE>& block, const wchar_t* name) {
  // The path names one language and code page table. A text stored only under another table is not
  // found and comes back as "(none)".
  const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return L"(none)";
  // VerQueryValueW points into the block instead of copying. Building the string here makes the
  // copy, so the result may outlive the block.
  return static_cast<const wchar_t*>(value);
}

// Widens char by char with no code page, so the result is the same text only for ASCII.
std::wstring Widen(const char* text) { return {text, text + std::strlen(text)}; }

TEST(WindowsVersion, FileCarriesTheProjectVersionAndCopyright) {
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  const DWORD size = GetFileVersionInfoSizeW(self, nullptr);
  ASSERT_GT(size, 0u) << "no version resource";
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(self, 0, size, block.data()));

  // Will point into the block, so it may be used only as long as the block lives and is not
  // resized.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // MAKELONG takes the low word first: the minor version goes low and the major high, so 2.5 would
  // be 0x00020005.
  EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(SW_VERSION_MINOR, SW_VERSION_MAJOR)));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  const std::wstring version = std::to_wstring(SW_VERSION_MAJOR) + L"." + std::to_wstring(SW_VERSION_MINOR);
  EXPECT_EQ(VersionText(block, L"FileVersion"), version);
  EXPECT_EQ(VersionText(block, L"ProductVersion"), version);
  EXPECT_EQ(VersionText(block, L"ProductName"), L"Spacewarden");
  EXPECT_EQ(VersionText(block, L"OriginalFilename"), L"spacewarden.exe");
  EXPECT_EQ(VersionText(block, L"LegalCopyright"), Widen(SW_TEST_COPYRIGHT));
}

// The manifest's requests, as the system reads them for the running process (no
// activation context named: the process's own, made from the manifest).
TEST(WindowsManifest, BringsVersionSixOfTheCommonControls) {
  // The call makes sure that comctl32.dll is in the process before its path is asked for below, as
  // GetModuleHandleW finds only modules already loaded.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&controls));
  wchar_t path[MAX_PATH];
  // Were the library not loaded, the null handle would give the path of the test program, and the
  // search for the assembly folder below would fail.
  ASSERT_GT(GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), path, MAX_PATH), 0u);
  // Version 6 comes from its side-by-side assembly, version 5 from the system folder.
  std::wstring lower(path);
  // The folder name can come in any case, while the search below is case sensitive.
  CharLowerW(lower.data());
  EXPECT_NE(lower.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."), std::wstring::npos) << lower;
}

struct Setting {
  const wchar_t* nameSpace;
  const wchar_t* name;
  const wchar_t* value;
};

TEST(WindowsManifest, AsksForPerMonitorDpiAwarenessVersionTwoFirst) {
  const Setting settings[] = {
      {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness", L"PerMonitorV2, PerMonitor"},
      {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true/pm"},
  };
  for (const Setting& setting : settings) {
    // Zeroed because a failed query does not end the test: the comparison below then reads an
    // empty text, not stray memory.
    wchar_t value[64] = {};
    SIZE_T written = 0;
    // The buffer size is given in characters, not bytes.
    EXPECT_TRUE(QueryActCtxSettingsW(0, nullptr, setting.nameSpace, setting.name, value, std::size(value), &written))
        << "no " << setting.name;
    EXPECT_STREQ(value, setting.value);
  }
}

TEST(WindowsManifest, RunsWithTheRightsOfWhoeverStartsIt) {
  // An invoker run level means that Windows starts the program with the rights its parent has and
  // asks for no elevation.
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
  ASSERT_TRUE(
      QueryActCtxW(0, nullptr, nullptr, RunlevelInformationInActivationContext, &runLevel, sizeof runLevel, nullptr));
  EXPECT_EQ(runLevel.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
  EXPECT_EQ(runLevel.UiAccess, 0u);
}

// An element of the compatibility information as Windows 10 lays it out, with
// the version tested that mingw-w64's headers do not have yet.
struct CompatibilityElement {
  GUID id;
  ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
  // Counts even though no test reads it: with it an element takes 32 bytes (16 for the GUID, 4 for
  // the type, 4 of padding, 8 here). Without it the loop below would step by 20 and misread the
  // second element.
  ULONGLONG maxVersionTested;
};

TEST(WindowsManifest, NamesTheSupportedSystemsFromSevenToEleven) {
  alignas(CompatibilityElement) BYTE buffer[512] = {};
  ASSERT_TRUE(
      QueryActCtxW(0, nullptr, nullptr, CompatibilityInformationInActivationContext, buffer, sizeof buffer, nullptr));
  DWORD count = 0;
  std::memcpy(&count, buffer, sizeof count);
  // The elements follow the count at their own alignment.
  constexpr size_t kFirst = alignof(CompatibilityElement);
  // Checks the count before the loop trusts it. With elements of 32 bytes starting at offset 8,
  // the 512 bytes have room for 15.
  ASSERT_LE(kFirst + count * sizeof(CompatibilityElement), sizeof buffer);
  std::vector<std::wstring> ids;
  for (DWORD i = 0; i < count; ++i) {
    CompatibilityElement element;
    std::memcpy(&element, buffer + kFirst + i * sizeof element, sizeof element);
    EXPECT_EQ(element.type, ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS);
    wchar_t id[40];
    // The result counts the closing null and is 0 when the buffer is too small. A GUID in braces
    // needs 39 characters, so 40 are enough.
    ASSERT_GT(StringFromGUID2(element.id, id, std::size(id)), 0);
    ids.emplace_back(id);
  }
  // Written as StringFromGUID2 writes them, with braces and capital hex digits, and in the order
  // in which the system lists them, since the two lists are compared element by element.
  const std::vector<std::wstring> expected = {
      L"{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}",  // Windows 10 and 11
      L"{1F676C76-80E1-4239-95BB-83D0F6D0DA78}",  // 8.1
      L"{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}",  // 8
      L"{35138B9A-5D96-4FBD-8E2D-A2440225F93A}",  // 7
  };
  EXPECT_EQ(ids, expected);
}

}  // namespace
