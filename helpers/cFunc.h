#pragma once
// cFunc: the program's general helper class. It holds no data; its methods are
// grouped by subject, one header each, and joined here into the one class.

#include "helpers/date_helpers.h"
#include "helpers/folder_helpers.h"
#include "helpers/list_helpers.h"
#include "helpers/notice_helpers.h"
#include "helpers/number_helpers.h"
#include "helpers/text_helpers.h"

namespace helpers {

class cFunc final : public DateHelpers,
                    public NumberHelpers,
                    public TextHelpers,
                    public ListHelpers,
                    public FolderHelpers,
                    public NoticeHelpers {};

}  // namespace helpers
