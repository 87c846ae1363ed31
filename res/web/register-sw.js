// Offline use: the service worker (sw.js) keeps the site's files. It is
// registered once the page has loaded, so that its downloads do not compete
// with the page's own.
if ("serviceWorker" in navigator) {
  addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js", { scope: "./" }).catch((error) => {
      console.warn("모아셈 works online only:", error);
    });
  });
}
