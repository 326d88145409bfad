/*
 * Hands out one process-wide settings object by reference, so changes persist.
 */
#include "runtime/regional.h"

namespace rt {

RegionalSettings& Regional() {
  static RegionalSettings settings;
  return settings;
}

}  // namespace rt
