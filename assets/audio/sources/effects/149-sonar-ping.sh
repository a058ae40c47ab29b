at 0 0 tone 0.22 sine 1245
at 0.75 -16 tone 0.22 sine 1225
echoing 85
level -4
