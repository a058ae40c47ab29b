every 0 0.035 3 0 click 3300
at 0.07 -6 metal 1500 0.07
level -7
