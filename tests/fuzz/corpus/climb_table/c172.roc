"Al = 0  Roc = 700  As = 75"
"Al = 4000  Roc = 550  As = 75"
"Al = 8000  Roc = 400  As = 74"
"Al = 12000  Roc = 210  As = 73"
