// The printing forms live beside this file.
