#pragma once
// FreeXL's Windows build includes this header of GNU libiconv but calls none of
// its functions; the iconv over the Windows code pages needs nothing from it.
