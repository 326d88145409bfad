#pragma once
// The helper methods of cFunc for notice lists and the calendar workbook.

class NoticeHelpers {
 public:
};
