import "../Mission"

// A season mission, as the mission screens draw one.
PFBMissionItem {}
