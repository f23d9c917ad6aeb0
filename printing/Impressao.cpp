// The printing library's sources live beside this file.
