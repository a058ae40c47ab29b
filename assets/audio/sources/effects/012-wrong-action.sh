at 0 0 notes 0.5 45 0.14 '[_E,_E] [A,,A,]'
at 0 -3 wood 311 0.14
at 0.14 -3 wood 220 0.2
level -1
