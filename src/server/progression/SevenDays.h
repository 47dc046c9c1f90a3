#pragma once

namespace models {
class Player;
struct MissionDefine;
}  // namespace models

namespace server {

// A newcomer's first week: a mission or two for each day since they were created, a gift for each day that they sign
// in, boxes that the finished day missions fill, and a gift to start with.
namespace SevenDays {

// At the first visit of a day: opens the missions of the days reached, and counts the sign-in.
void Renew(models::Player& player);
// A day mission that has finished fills the boxes.
void Finished(models::Player& player, const models::MissionDefine& define);
// Once every part of the week is taken, the week's own mission is too.
void Taken(models::Player& player, const models::MissionDefine& define);

}  // namespace SevenDays
}  // namespace server
