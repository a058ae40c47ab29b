at 0 -9 swish 0.11 3000 9000
at 0.09 0 click 3800
at 0.09 -7 metal 2300 0.1
