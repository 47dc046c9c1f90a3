#pragma once

#include <string>

namespace models {
class Player;
}  // namespace models

namespace server::Mails {

// Puts a mail made from the template of that name in the player's box. An unknown name is a fault of the tables.
void Send(models::Player& player, const std::string& templateName);

// The template that every new player finds in their box.
inline constexpr const char* Welcome = "Mail_Welcome";

}  // namespace server::Mails
