import "../Mission"

// A mission of an activity.
PFBMissionItem {}
