#pragma once

namespace korvani {

/// Tells a player who is signed in on the device that the connection has gone, and leads back to the login.
void offerToSignInAgain();

}  // namespace korvani
