at 0,0.07,0.12 -5 metal 1120 0.06
at 0.2 0 metal 460 0.3
at 0.2 -5 thud 160 0.12
