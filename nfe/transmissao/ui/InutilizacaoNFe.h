#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace db {
class Conexao;
}

namespace nfe {

struct ContextoNFe;
struct ResultadoInutilizacao;

// "Inutilização de NF-e": a range of numbers of a series of the current branch invalidated at the
// tax authority, signed with the branch's A1. Its password comes from nfe::FSenhaCertificado (asked once
// per run by the program's dialog); the form keeps none.
class TFInutilizacaoNFe : public QDialog
{
    Q_OBJECT
public:
    TFInutilizacaoNFe(db::Conexao &conexao, QString codEmpresa, QWidget *pai = nullptr);

    // The request: the typed fields checked, the context made, PInutilizaNFe run. True when the
    // authority accepted; every outcome is told in a box.
    bool BtInutilizarClick();
    // Clears the fields for the next range (on opening too).
    void limpa();

    // The context the request runs in; the program's own by default (tests replace it).
    using FabricaContexto =
        std::function<ContextoNFe(db::Conexao &, const QString &codEmpresa,
                                  const QByteArray &senhaCertificado, const QByteArray &senhaProxy)>;
    static FabricaContexto &fabricaContexto();

    QLineEdit *EdSerie = nullptr;
    QLineEdit *EdNumInicial = nullptr;
    QLineEdit *EdNumFinal = nullptr;
    QPlainTextEdit *MmJustificativa = nullptr;
    QLabel *LbTamanho = nullptr;
    QLineEdit *EdSenhaProxy = nullptr;
    QPushButton *BtInutilizar = nullptr;
    QPushButton *BtFechar = nullptr;

private:
    void mostraTamanho();
    bool recusa(QWidget *campo, const QString &texto);

    db::Conexao &m_conexao;
    QString m_codEmpresa;
};

} // namespace nfe
