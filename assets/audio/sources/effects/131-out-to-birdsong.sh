at 0 -2 metal 640 0.16
at 0.1 -9 creak 0.5 130 220 1000
at 0.3 -3 notes 2.3 123 0.5 "c2 e2"
at 0.3 0 ring 2.2 24 0.09 "G, D G B d g"
echoing 35
