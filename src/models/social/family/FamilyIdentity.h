/*
 * Lists the roles within a family, from `Member` at 0 to `Owner` at 13.
 */
#pragma once

#include "common/core/Enum.h"

namespace models {

enum class FamilyIdentity : int32_t {
  Member,
  Mother,
  Father,
  Son,
  Daughter,
  Brother,
  Sister,
  LittleBrother,
  YoungerSister,
  GrandFather,
  GrandMother,
  Uncle,
  Aunt,
  Owner
};

}  // namespace models
