at 0 -3 click 950
at 0.07 0 wood 175 0.22
at 0.07 -9 metal 350 0.28
echoing 30
