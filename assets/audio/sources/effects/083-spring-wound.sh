every 0 0.04 6 0 click 2300
every 0.38 0.04 6 0 click 2600
at 0.62 -9 metal 780 0.4
level -2
