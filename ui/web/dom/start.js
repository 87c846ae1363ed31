// The dialogs are laid out in units of their font's size: the program starts
// once the font is there. (Included before the program's own code.)
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  addRunDependency('quorin-font');
  var loaded = function() { removeRunDependency('quorin-font'); };
  document.fonts.load('12px "Quorin Gothic"').then(loaded, loaded);
});
