// Offline use: the service worker (sw.js) keeps the site's files. It is
// registered once the program takes input, so that neither its downloads
// nor its start compete with the page's own.
if ("serviceWorker" in navigator) {
  document.addEventListener(
    "quorin-ready",
    () => {
      navigator.serviceWorker.register("sw.js", { scope: "./" }).catch((error) => {
        console.warn("모아셈 works online only:", error);
      });
    },
    { once: true }
  );
}
