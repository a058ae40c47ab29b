every 0 0.2 4 -3 wood 205 0.14
at 0.5 -12 swish 2.2 300 1800
at 0.8 0 ring 2.2 25 0.1 "D, A, D ^F A d"
at 1.5,1.9 -12 metal 587 0.5
echoing 40
