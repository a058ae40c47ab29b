at 0 -6 thud 120 0.15
at 0 0 bell 196 4
at 0 -7 metal 198 3.2
echoing 65
