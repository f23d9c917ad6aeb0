#pragma once

#include "shell/db/Conexao.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class TecladoDialogo;
}

// The small product lookups: group and manufacturer by the beginning of the description, the
// product code frame with its dialog, and the generic search of any select.
namespace produtos {

// A group or manufacturer chosen in its lookup.
struct ItemLocalizado
{
    QString codigo, descricao;
};

// "Localiza Grupo" / "Localiza Fabricante": closing in any way with a result open takes its
// highlighted row as the choice. They free themselves on closing; callers open them with
// FEscolhe.
class TFFiltroBase : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *edtNomeParcial = nullptr;
    QTableWidget *dbgrdPesquisa = nullptr;
    QPushButton *btnOk = nullptr, *btnLimpar = nullptr, *BtSair = nullptr;

    void btnOkClick();
    void btnLimparClick();
    // The row taken on closing; nothing before, or when no row was highlighted.
    const std::optional<ItemLocalizado> &escolhido() const { return m_escolhido; }

protected:
    TFFiltroBase(bool grupo, QWidget *parent, db::Conexao *conexao);
    void closeEvent(QCloseEvent *evento) override;

private:
    void guarda();
    void escolhe();

    bool m_grupo;
    db::Conexao *m_conexao;
    bool m_aberta = false;
    bool m_guardado = false;
    std::optional<ItemLocalizado> m_escolhido;
    shell::TecladoDialogo *m_teclado = nullptr;
};

class TFFiltroGr : public TFFiltroBase
{
    Q_OBJECT
public:
    explicit TFFiltroGr(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    // Shown modally: the group chosen, nothing when it is left without one.
    static std::optional<ItemLocalizado> FEscolhe(QWidget *parent, db::Conexao *conexao);
};

class TFFiltroFabr : public TFFiltroBase
{
    Q_OBJECT
public:
    explicit TFFiltroFabr(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);
    // Shown modally: the manufacturer chosen, nothing when it is left without one.
    static std::optional<ItemLocalizado> FEscolhe(QWidget *parent, db::Conexao *conexao);
};

// "Produto:" code and description: a code, reference or manufacturer's reference by the
// configured keys; left empty with Enter it opens the product search.
class TFreProduto : public QWidget
{
    Q_OBJECT
public:
    explicit TFreProduto(QWidget *parent = nullptr);

    QLineEdit *edCodProd = nullptr;
    QLineEdit *edMostraProd = nullptr;

    // The connection, the host's button that lets a blank code pass (nil: one of the frame's
    // own, never focused), the host's last key and whether blocked, inactive and blank codes
    // are refused.
    void PConfigura(db::Conexao *conexao, QPushButton *botaoEscape, int *ultimaTecla, bool criticar);
    // True for a valid product or an empty field; false when refused or just filled by the search.
    bool FValidaProduto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    db::Conexao *m_conexao = nullptr;
    QPushButton *m_botao = nullptr;
    int *m_ultimaTecla = nullptr;
    int m_teclaPropria = 0;
    bool m_criticar = false;
};

// "Buscar Dados do Produto Indicado": the frame with "&Ok" and "&Cancelar".
class TFBuscaProduto : public QDialog
{
    Q_OBJECT
public:
    explicit TFBuscaProduto(QWidget *parent = nullptr);
    TFreProduto *FrameProduto = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;
    // The frame's text when closed with "&Ok", else empty.
    bool PBuscaProduto(db::Conexao *conexao, QString &codProd);

private:
    int m_ultimaTecla = 0;
};

// "Pesquisa": runs the select on the connection and answers the trimmed value of campoChave
// of the chosen row ("" when cancelled or nothing listed). codComp, when given, is bound to
// :PCodComp; valorInicial positions on the first row whose campoChave equals it.
class TFDlgPesq : public QDialog
{
    Q_OBJECT
public:
    explicit TFDlgPesq(QWidget *parent = nullptr);
    QTableWidget *GridPesquisa = nullptr;
    QPushButton *btOk = nullptr, *btCancela = nullptr;

    // Shows itself modally and frees itself.
    void PPesquisa(db::Conexao &conexao, const QString &titulo, QString &resultado, const QString &codComp,
                   const QString &valorInicial, const QString &campoChave, const QString &sql);
    // The same steps without the modal loop (the caller decides how it ends).
    void prepara(db::Conexao &conexao, const QString &titulo, const QString &codComp,
                 const QString &valorInicial, const QString &campoChave, const QString &sql);
    QString valorEscolhido() const;

private:
    QString m_campoChave;
    QStringList m_colunas;
};

} // namespace produtos
