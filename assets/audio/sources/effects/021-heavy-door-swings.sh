at 0 0 metal 170 0.5
at 0.2 -5 creak 1.3 22 55 290
at 0.3 -10 swish 1.4 60 600
at 1.5 -3 thud 80 0.4
echoing 55
