// A mission of one of the week's days.
import ".."

PFBMissionItem {}
