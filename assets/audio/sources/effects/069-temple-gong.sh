at 0 0 bell 147 3.8
at 0 -6 metal 149 3
at 0.7 -5 notes 2.8 77 0.3 "A c d5"
echoing 65
