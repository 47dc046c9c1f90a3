#pragma once

namespace models {
class Player;
}

namespace server::VipRenewals {

// Renews what a membership brings, for the days, weeks and months that have begun since the player's last renewal.
void Renew(models::Player& player);

}  // namespace server::VipRenewals
