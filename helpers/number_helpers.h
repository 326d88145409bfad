#pragma once
// The helper methods of cFunc for numbers and prices.

class NumberHelpers {
 public:
};
