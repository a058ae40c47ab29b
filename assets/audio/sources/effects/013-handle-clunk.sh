at 0 -9 creak 0.14 70 110 1100
at 0.13 0 wood 190 0.15
at 0.13 -6 metal 430 0.12
at 0.3 -9 click 1300
