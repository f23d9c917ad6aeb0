#pragma once

#include "products/ui/CompanhiasProduto.h"
#include "shell/ui/FrmBasico.h"

#include <QByteArray>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace produtos {

// "Inclusão de Imagens de Produtos": the picture of the product form's product (or the default
// picture, "Imagem Padrão"), loaded from a file, removed and stored. In the product form's modes
// "C" and "P", and for a user who may only look, the picture is only shown.
class TFProdFot : public shell::TFrmChildBasico, public CompanhiaProduto
{
    Q_OBJECT
public:
    explicit TFProdFot(db::Conexao &conexao, QWidget *parent = nullptr);

    void segueProduto(const ProdutoEmFoco &produto) override;
    void segueForm(QWidget *form, FonteProdutoEmFoco fonte);
    // The window was activated: the product form's product and its stored picture again.
    void ativado();

    void CodProdExit();
    void BtSelecImgClick();
    void BtRemoverClick();
    void BtGravarClick();
    void BtCancelarClick();
    void BtFigPadraoClick();

    // The file chooser, replaceable in tests; an empty answer is a cancel.
    std::function<QString()> escolheArquivo;

    // The picture shown (the bytes a Gravar stores); empty when the box is empty.
    const QByteArray &imagem() const { return m_bytes; }

    QLineEdit *CodProd = nullptr;
    QLabel *DescProd = nullptr, *Imagem = nullptr;
    QPushButton *BtSelecImg = nullptr, *BtRemover = nullptr, *BtGravar = nullptr, *BtCancelar = nullptr,
                *BtSair = nullptr, *BtFigPadrao = nullptr;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void mostra(const QByteArray &bytes);
    void habilita();
    bool escreve() const;

    db::Conexao &m_conexao;
    QByteArray m_bytes;
    QString m_nivel = QStringLiteral("0");
    QString m_codForm;
    bool m_leitura = false;
    bool m_pendente = false; // a picture loaded or removed and not yet stored
    bool m_comForm = false;  // opened by the product form, which is still open
    FonteProdutoEmFoco m_fonte;
};

} // namespace produtos
