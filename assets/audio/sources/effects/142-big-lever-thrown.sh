at 0 -7 creak 0.22 40 90 620
at 0.22 0 metal 195 0.5
at 0.22 -2 thud 100 0.25
echoing 55
