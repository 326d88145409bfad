#pragma once
// The helper methods of cFunc for dates and times.

class DateHelpers {
 public:
};
