; The per-user installer of the Windows program: into the user's own programs
; folder without administrator rights, a Start menu shortcut, an optional start
; at sign-in, an entry in Apps & features and an uninstaller that leaves every
; account's settings. Built by packaging/windows/CMakeLists.txt, which gives:
;   VERSION (1.1), VERSION4 (1.1.0.0), PUBLISHER, COPYRIGHT_LINE, and the files
;   EXE, ICON, FINISH_BITMAP, README, LICENCE and OUTFILE.
; Silent use: setup.exe /S [/STARTATSIGNIN=1|0] [/D=folder]; uninstall.exe /S.
; Without /STARTATSIGNIN an update keeps the choice of the install before it; a
; silent update starts the widget again when it closed one that was running.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include WinMessages.nsh

!define PRODUCT "Spacewarden"
!define PROGRAM "spacewarden.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; The widget's main window, one per running widget.
!define WIDGET_CLASS "Spacewarden.frmMain"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${FINISH_BITMAP}"
!define MUI_CUSTOMFUNCTION_GUIINIT WidenButtons
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English for every system whose language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"
LangString StartAtSignIn ${LANG_ENGLISH} "Start at sign-in"
LangString StartAtSignIn ${LANG_JAPANESE} "サインイン時に起動"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT_LINE}"

; 1 once a running widget was closed for the install.
Var WidgetWasRunning

; Closes every running widget as its own close command does (it saves its
; settings), and waits until its process has ended, so that its program file
; can be replaced or removed.
!macro CLOSE_RUNNING_WIDGETS prefix
  Function ${prefix}CloseRunningWidgets
    StrCpy $3 0
    ${Do}
      FindWindow $0 "${WIDGET_CLASS}"
      ${If} $0 = 0
      ${OrIf} $3 >= 26
        ${Break}
      ${EndIf}
      StrCpy $WidgetWasRunning 1
      System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1)"
      ; SYNCHRONIZE: enough to wait for the end of the process.
      System::Call "kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2"
      SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=10000
      ${If} $2 P<> 0
        System::Call "kernel32::WaitForSingleObject(p r2, i 10000)"
        System::Call "kernel32::CloseHandle(p r2)"
      ${EndIf}
      IntOp $3 $3 + 1
    ${Loop}
  FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_WIDGETS ""
!insertmacro CLOSE_RUNNING_WIDGETS "un."

Section "!${PRODUCT}" SecProgram
  SectionIn RO
  Call CloseRunningWidgets
  SetOutPath "$INSTDIR"
  File "/oname=${PROGRAM}" "${EXE}"
  File "/oname=readme.txt" "${README}"
  File "/oname=copyright.txt" "${LICENCE}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KB, of the program's own files: the account folders below hold settings.
  ${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; Written again by the next section when it is chosen.
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
SectionEnd

Section /o "$(StartAtSignIn)" SecStartAtSignIn
  WriteRegStr HKCU "${RUN_KEY}" "${PRODUCT}" '"$INSTDIR\${PROGRAM}"'
SectionEnd

; An update run silently (by an updater, at sign-in) leaves the widget running
; as it found it; a visible install offers to start it on its finish page.
Function .onInstSuccess
  ${If} ${Silent}
  ${AndIf} $WidgetWasRunning == 1
    Exec '"$INSTDIR\${PROGRAM}"'
  ${EndIf}
FunctionEnd

; $R0..$R3: the left, top, right and bottom of the button with ID $0 in the
; installer window's client coordinates.
Function ButtonRect
  GetDlgItem $1 $HWNDPARENT $0
  System::Call "*(i, i, i, i) p .r2"
  System::Call "user32::GetWindowRect(p r1, p r2)"
  System::Call "user32::MapWindowPoints(p 0, p $HWNDPARENT, p r2, i 2)"
  System::Call "*$2(i .R0, i .R1, i .R2, i .R3)"
  System::Free $2
FunctionEnd

; $R4 becomes the width of `caption` in the buttons' font (on the device
; context $R5) when that is wider than $R4 already is.
!macro KEEP_WIDER_CAPTION caption
  StrLen $1 "${caption}"
  System::Call "*(i, i) p .r2"
  System::Call "gdi32::GetTextExtentPoint32W(p R5, w '${caption}', i r1, p r2)"
  System::Call "*$2(i .r3, i)"
  System::Free $2
  ${If} $3 > $R4
    StrCpy $R4 $3
  ${EndIf}
!macroend

; NSIS's buttons have one fixed width, which cuts captions such as
; "インストール(I)" on both sides: every button becomes as wide as the widest
; caption any page gives them, with room beside it as high as the button; the
; row keeps its right edge, its gap before 中止 and its order.
Function WidenButtons
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 ${WM_GETFONT} 0 0 $R6
  System::Call "user32::GetDC(p r0) p .R5"
  System::Call "gdi32::SelectObject(p R5, p R6) p .R7"
  StrCpy $R4 0
  !insertmacro KEEP_WIDER_CAPTION "$(^NextBtn)"
  !insertmacro KEEP_WIDER_CAPTION "$(^BackBtn)"
  !insertmacro KEEP_WIDER_CAPTION "$(^CancelBtn)"
  !insertmacro KEEP_WIDER_CAPTION "$(^InstallBtn)"
  !insertmacro KEEP_WIDER_CAPTION "$(^CloseBtn)"
  !insertmacro KEEP_WIDER_CAPTION "$(MUI_BUTTONTEXT_FINISH)"
  System::Call "gdi32::SelectObject(p R5, p R7)"
  System::Call "user32::ReleaseDC(p r0, p R5)"

  StrCpy $0 2
  Call ButtonRect
  IntOp $R8 $R3 - $R1   ; the buttons' height
  IntOp $R4 $R4 + $R8   ; the width needed
  IntOp $R9 $R2 - $R0   ; the width they have
  ${If} $R4 <= $R9
    Return
  ${EndIf}
  StrCpy $R9 $R2        ; the row's right edge
  StrCpy $R7 $R0        ; 中止's left edge, for the gap
  StrCpy $0 1
  Call ButtonRect
  IntOp $R6 $R7 - $R2   ; the gap between 次へ and 中止

  ; 中止 at the right edge, 次へ the gap before it, 戻る right before 次へ.
  IntOp $R0 $R9 - $R4
  GetDlgItem $1 $HWNDPARENT 2
  System::Call "user32::SetWindowPos(p r1, p 0, i R0, i R1, i R4, i R8, i 0x14)"
  IntOp $R0 $R0 - $R6
  IntOp $R0 $R0 - $R4
  GetDlgItem $1 $HWNDPARENT 1
  System::Call "user32::SetWindowPos(p r1, p 0, i R0, i R1, i R4, i R8, i 0x14)"
  IntOp $R0 $R0 - $R4
  GetDlgItem $1 $HWNDPARENT 3
  System::Call "user32::SetWindowPos(p r1, p 0, i R0, i R1, i R4, i R8, i 0x14)"
FunctionEnd

Function .onInit
  ReadRegStr $0 HKCU "${RUN_KEY}" "${PRODUCT}"
  ${If} $0 != ""
    !insertmacro SelectSection ${SecStartAtSignIn}
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/STARTATSIGNIN=" $2
  ${IfNot} ${Errors}
    ${If} $2 == "1"
      !insertmacro SelectSection ${SecStartAtSignIn}
    ${Else}
      !insertmacro UnselectSection ${SecStartAtSignIn}
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.CloseRunningWidgets
  Delete "$INSTDIR\${PROGRAM}"
  Delete "$INSTDIR\readme.txt"
  Delete "$INSTDIR\copyright.txt"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: an account's settings folder keeps it.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The start at sign-in, when it starts this install.
  ReadRegStr $0 HKCU "${RUN_KEY}" "${PRODUCT}"
  ${If} $0 == '"$INSTDIR\${PROGRAM}"'
    DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
