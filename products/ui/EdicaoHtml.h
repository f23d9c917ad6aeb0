#pragma once

#include <QDialog>
#include <QPointer>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTimer;

// The editor of the shop's HTML texts: the tag tool bar, the frame placed on a form (tool bar,
// "Visualizar" and the text) and the preview window. The preview shows what users or the shop
// synchronisation wrote, so it runs no script, loads nothing but its own file and follows no link.
namespace produtos {

class TFrameInsercaoCodigoHTML : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameInsercaoCodigoHTML(QWidget *parent = nullptr);

    // The text edited (not owned).
    QPointer<QPlainTextEdit> Memo;

    void SetEnabled(bool valor) { setEnabled(valor); }
    // Replace the selection (nothing selected: insert at the cursor).
    void PInsereTag(const QString &tag);
    void PInsereCor(const QString &cor);
    void PInsereImagem(const QString &url);
    void PInsereLink(const QString &url);

    void btNegritoClick() { PInsereTag(QStringLiteral("b")); }
    void btItalicoClick() { PInsereTag(QStringLiteral("i")); }
    void btSublinhadoClick() { PInsereTag(QStringLiteral("u")); }
    void btParagrafoClick() { PInsereTag(QStringLiteral("p")); }
    void btCorFonteClick();
    void btImagemClick();
    void btLinkClick();

    QPushButton *btNegrito, *btItalico, *btSublinhado, *btCorFonte, *btParagrafo, *btImagem, *btLink;

private:
    QString selecao() const;
    void substitui(const QString &texto);
    // The URL prompt; a cancelled prompt answers its default, as the tag is inserted either way.
    QString pedeUrl(const QString &titulo, const QString &rotulo);
};

// The preview view: a local file only, no remote resources, no navigation.
class TVisualizacaoHtml : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TVisualizacaoHtml(QWidget *parent = nullptr);
    // The one file it may show.
    void mostraArquivo(const QString &caminho);
    QVariant loadResource(int tipo, const QUrl &nome) override;

private:
    QUrl m_arquivo;
};

class TFPopupEdicaoHTML : public QDialog
{
    Q_OBJECT
public:
    // Throws shell::ErroNegocio when the preview file cannot be made.
    explicit TFPopupEdicaoHTML(QWidget *parent = nullptr);
    ~TFPopupEdicaoHTML() override;

    // Edits the text in the maximised window; true and Html changed when it ends with Ok.
    static bool FEditaHTML(const QString &titulo, QString &html);

    QString FRetornaHTML() const;
    void PAtribuiHTML(const QString &html);
    void PAtualizaVisualizacao();
    static QString FPastaTemporaria();
    QString FArquivoTemporario() const { return m_arquivo.fileName(); }

    TVisualizacaoHtml *wbbPreview;
    TFrameInsercaoCodigoHTML *FrameInsercaoCodigoHTML;
    QPlainTextEdit *meHTML;
    QPushButton *BtOk, *BtCancelar;
    QTimer *tmrAtualiza;

protected:
    void showEvent(QShowEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    QTemporaryFile m_arquivo;
};

class TFrameEdicaoHtml : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameEdicaoHtml(QWidget *parent = nullptr);

    QString Titulo; // the preview window's caption
    QString FRetornaHTML() const;
    void PAtribuiHTML(const QString &html);
    void SetEnabled(bool valor) { setEnabled(valor); }
    void btVisualizarClick();

    QWidget *panBarraFerramentas;
    TFrameInsercaoCodigoHTML *FrameInsercaoCodigoHTML;
    QPushButton *btVisualizar;
    QPlainTextEdit *meHTML;

protected:
    // The tool bar is shown only while the frame is enabled.
    void changeEvent(QEvent *evento) override;
};

} // namespace produtos
