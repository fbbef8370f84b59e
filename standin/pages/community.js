// The community tab, articles, posts and their comments.
import {empty, field, get, header, heading, html, onTap, post, provide, query, root, send, show, toast} from './kit.js';

const articleColumn = 331;

const avatar = who => who.icon ? html`<img class="avatar" src="${who.icon}" alt="">` : html`<i class="avatar">${who.emoji}</i>`;

const postBody = entry => html`
  <div class="author">${avatar(entry)}<b>${entry.author}</b></div>
  <p>${entry.text}</p>${entry.picture && html`<img class="photo" src="${entry.picture}" alt="">`}`;

const postCard = entry => html`
  <div class="card post" data-post="${entry.id}" data-open="html/#/commdetail?id=${entry.id}">
    ${postBody(entry)}
    <footer><span>💬 ${entry.commentCount}</span><span>${entry.liked ? '💖' : '🤍'} ${entry.likes}</span></footer>
  </div>`;

const postList = posts => posts.length ? posts.map(postCard) : empty('📷', '还没有发布过内容');

export async function feed() {
  const {posts, articles} = await get('community');
  show(html`
    <div class="banner" data-send="circlepublish:"><div><h3>晒晒宝贝的今天</h3><p>每个小瞬间，都值得被记住</p></div><i>📷</i></div>
    ${heading('育儿好文')}
    <div class="strip">${articles.map(article => html`
      <div class="tile" data-article="${article.id}" data-open="html/#/infodetail?id=${article.id}">
        <figure><img src="${article.picture}" alt=""></figure><p class="lines">${article.title}</p>
      </div>`)}</div>
    ${heading('大家在聊')}
    ${postList(posts)}`);
}

export async function enterprise() {
  const {community_name: name, posts} = await get('enterprise');
  show(html`${header(name, html`<button data-send="publish:">发布</button>`)}${postList(posts)}`);
}

export async function ownPosts() {
  show(html`${header('我的发布')}${postList(await get('own_posts'))}`);
}

const commentText = comment => html`${comment.to && html`<em>回复${comment.to}：</em>`}${comment.text}`;

export async function ownComments() {
  const comments = await get('own_comments');
  show(html`${header('我的回复')}${comments.length ? comments.map(comment => html`
    <div class="card post"><div class="author">${avatar(comment)}<b>${comment.author}</b></div><p>${commentText(comment)}</p></div>`)
    : empty('💬', '还没有回复过别人')}`);
}

const commentList = comments => html`
  ${heading('全部评论', comments.length || '')}
  ${comments.length ? html`<div class="card" id="comments">${comments.map(comment => html`
    <div class="row comment">
      ${avatar(comment)}<div><b>${comment.author}</b><p>${commentText(comment)}</p></div>
      ${comment.own ? html`<button class="delete" data-send="del:id=${comment.id}">删除</button>`
                    : html`<button data-do="reply" data-name="${comment.author}">回复</button>`}
    </div>`)}</div>`
    : html`<div class="card quiet" data-send="comment:">还没有评论，来说两句吧</div>`}`;

const decodeComment = text => new TextDecoder().decode(Uint8Array.from(atob(decodeURIComponent(text)), c => c.charCodeAt(0)));

// An article or a post with its comments. The application's bar shows the counters and takes the typing.
async function thread(countersCommand, draw) {
  const id = query().get('id');
  let replyTo = '';

  async function refresh() {
    const entry = await get('thread', {id});
    show(html`${draw(entry)}${commentList(entry.comments)}`);
    send(countersCommand + [+entry.liked, +entry.favoured, entry.likes, entry.commentCount, entry.favourites, id].join());
    return entry;
  }

  onTap({
    reply({name}) {
      replyTo = name;
      send(`reply:id=${id}&name=${encodeURI(name)}`);
    },
  });
  provide({
    async submitComment(text) {
      await post('add_comment', {id, text: decodeComment(text), to: replyTo});
      replyTo = '';
      await refresh();
      document.querySelector('.comment').scrollIntoView({block: 'center'});
      toast('评论成功');
    },
    cancelReply() { replyTo = ''; },
    async submitDel(commentId) {
      await post('remove_comment', {id: commentId});
      await refresh();
      toast('评论已删除');
    },
    submitCancelDel: () => toast('评论已保留'),
    show_ship_info_form: () => toast('谢谢你的分享'),
  });
  return refresh();
}

export async function article() {
  onTap({leave: () => send('doreturn:')});
  const {id, title, about} = await thread('initdata:', entry => html`
    ${header(entry.topic, html`<button id="share" data-send="doshare:">分享</button>`, 'leave')}
    <article>
      <h3 class="title">${entry.title}</h3><p class="hint">云豚乐园 · ${entry.topic}</p>
      <img class="photo" src="${entry.picture}" alt="">
      <p>${entry.about}</p>
      <p>每个孩子都有自己的节奏。先挑一件最容易的小事试一个星期，看看宝贝的反应，再慢慢调整。</p>
      <blockquote>比方法更重要的，是陪在身边的你。</blockquote>
    </article>`);
  send(`share:${id},${articleColumn},${root}share.php?id=${id},${field(title)},${field(about)}`);
}

export function postThread() {
  onTap({
    async removePost() {
      await post('remove_post', {id: query().get('id')});
      send('refreshcircle:');
    },
  });
  return thread('init:', entry => html`
    ${header('动态详情', entry.own && html`<button data-do="removePost">删除</button>`)}
    <div class="card post">${postBody(entry)}</div>`);
}

export async function sharedEntry() {
  const entry = await get('entry', {id: query().get('id')});
  show(html`
    <img class="cover" src="${entry.picture}" alt="">
    <section><h3 class="title">${entry.title}</h3><p>${entry.about}</p><span class="tag">来自云豚乐园</span></section>`);
}
