// The clipboard of the page, for moving progress (the settings panel's "Move progress"). A copy
// goes through the browser's clipboard API and also shows the code in a text field at the foot of
// the page, selected, so that where the browser refuses the clipboard (an insecure page, a
// denied permission) the player copies it by hand. A load reads what the player pasted into that
// field: the first press shows it empty, the next one reads it.
Module.torqueClipboard = (function () {
  var box = null, field = null, caption = null, copied = null;

  function make() {
    if (box) return;
    box = document.createElement('div');
    box.id = 'savecode';
    box.style.cssText = 'position:fixed;left:50%;bottom:8px;transform:translateX(-50%);z-index:10;' +
      'width:min(94vw,520px);background:#1c2540;border:3px solid #ffb53d;border-radius:14px;' +
      'padding:10px;box-sizing:border-box;display:none;user-select:text;-webkit-user-select:text';
    caption = document.createElement('div');
    caption.style.cssText = 'font:bold 15px sans-serif;color:#f2f4f8;margin:0 30px 8px 0';
    field = document.createElement('textarea');
    field.rows = 4;
    field.spellcheck = false;
    field.autocapitalize = 'characters';
    field.style.cssText = 'width:100%;box-sizing:border-box;font:15px monospace;color:#10131c;' +
      'background:#f2f4f8;border:0;border-radius:8px;padding:6px;resize:none;' +
      'user-select:text;-webkit-user-select:text;touch-action:auto';
    var close = document.createElement('button');
    close.textContent = '\u00d7';
    close.setAttribute('aria-label', 'Close');
    close.style.cssText = 'position:absolute;right:6px;top:4px;font:bold 22px sans-serif;' +
      'color:#f2f4f8;background:none;border:0;padding:0 6px';
    close.addEventListener('click', function () { box.style.display = 'none'; });
    // Keys typed or pasted here belong to the field, not to the game.
    ['keydown', 'keyup', 'keypress'].forEach(function (type) {
      box.addEventListener(type, function (event) { event.stopPropagation(); });
    });
    box.appendChild(caption);
    box.appendChild(field);
    box.appendChild(close);
    document.body.appendChild(box);
  }

  function show(text, value) {
    make();
    caption.textContent = text;
    field.value = value;
    box.style.display = 'block';
    field.focus();
    field.select();
  }

  return {
    // False only where the page has no clipboard API at all; a refusal arrives later and turns
    // the caption into a request to copy by hand.
    copy: function (text) {
      copied = text;
      show('Your save code:', text);
      if (!navigator.clipboard || !navigator.clipboard.writeText) {
        caption.textContent = 'Select the code and copy it:';
        return false;
      }
      navigator.clipboard.writeText(text).then(function () {
        if (box.style.display !== 'none') caption.textContent = 'Copied. Your save code:';
      }, function () {
        caption.textContent = 'The browser refused the clipboard: select the code and copy it.';
      });
      return true;
    },
    // What the player pasted, or null after showing the empty field to paste into.
    read: function () {
      var text = box && box.style.display !== 'none' ? field.value.trim() : '';
      if (text && text !== copied) {
        box.style.display = 'none';
        return text;
      }
      show('Paste your save code here, then press Load save code again.', '');
      return null;
    },
  };
})();
