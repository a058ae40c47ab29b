at 0 -4 click 2800
at 0.05 0 thud 170 0.14
at 0.05 -2 click 1200
at 0.05 -12 metal 880 0.16
