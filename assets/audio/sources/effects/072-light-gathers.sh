at 0 0 notes 4.8 92 0.5 "[DAe]8"
at 0.3 -5 ring 4.4 8 0.36 "d e a b d' e' a'"
echoing 65
level -2
