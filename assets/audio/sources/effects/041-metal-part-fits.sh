at 0 -5 metal 1250 0.12
at 0.05 -13 slide 0.14 2800
at 0.19 0 metal 740 0.3
