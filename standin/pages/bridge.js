// The page's side of the bridge. A message is a JSON object in Base64: the application hands one to doCall,
// and the page sends one by navigating to an address that the application cancels.
window.PageBridge = (() => {
  const resultMark = '[PageMethod]';
  const prefix = /iPhone|iPod|iPad/.test(navigator.userAgent) ? 'about:' : 'tuoba:';
  const resultFunctions = new Map();
  const outbox = [];
  const readyHandlers = [];
  const deviceHandlers = [];
  let callDelay = 500;
  let resting = false;
  let domValue = () => null;
  let filePaths = null;

  // Messages leave one delay apart, because a navigation would replace the one before it.
  function sendNext() {
    resting = outbox.length > 0;
    if (!resting) return;
    location.href = `${prefix}[PageData]${outbox.shift()}`;
    setTimeout(sendNext, callDelay);
  }

  function post(message) {
    outbox.push(btoa(JSON.stringify(message)));
    if (resting) return;
    resting = true;
    setTimeout(sendNext, 0);
  }

  function call(method, onResult, ...values) {
    const message = {method, arguments: values};
    if (onResult) {
      message.callBack = resultMark + method;
      resultFunctions.set(message.callBack, onResult);
    }
    post(message);
  }

  function run(message) {
    if (message.method.includes(resultMark)) return resultFunctions.get(message.method)(...message.arguments);
    const path = message.method.split('.');
    const name = path.pop();
    return path.reduce((owner, part) => owner[part], window)[name](...message.arguments);
  }

  function doCall(text) {
    setTimeout(() => {
      const message = JSON.parse(atob(text));
      const result = run(message);
      if (message.callBack) post({method: message.callBack, arguments: [result ?? null]});
    }, 0);
  }

  // Both the paths and these handlers wait for an answer, which the application is free not to give.
  function onDomAnswer(paths) {
    filePaths = paths;
    [...readyHandlers, ...deviceHandlers].forEach(handler => handler());
  }

  document.addEventListener('DOMContentLoaded', () => call('___onDomReady', onDomAnswer, domValue()));

  return {
    call,
    doCall,
    domLoaded(provide) { domValue = provide; },
    setCallDelay(milliseconds) { callDelay = milliseconds; },
    ready(handler) { readyHandlers.push(handler); },
    deviceReady(handler) { deviceHandlers.push(handler); },
    getFilePath(name) { return filePaths[name]; },
  };
})();
