#pragma once

#include "pdv/ListasPdv.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The counter's settings, as the PDV configuration keeps them: one description of every setting
// (its control, table and column, how it is stored), one typed value loaded once and one save that
// writes everything in one transaction.
namespace pdv {

// How a setting is stored.
enum class TipoAjuste
{
    Marca,        // check box or "Sim"/"Não": checked only for exactly "S"; saved "S" / "N"
    MarcaOuNulo,  // checked "S", unchecked NULL (never "N")
    MarcaInteira, // integer 1 / 0
    Opcao,        // one of `opcoes` by its stored text (compared on `comparar` characters when set)
    Indice,       // integer item index (+ `base`)
    IndiceTexto,  // the item index (+ `base`) written as text; an unreadable value is ignored
    Texto,        // up to `tamanho` characters
    Codigo,       // a code zero-padded to `tamanho` (blank stays blank)
    Conta,        // a 7-digit cash account, typed through the mask "99.99.999;0;_"
    Inteiro,      // integer within [minimo, maximo]
    Valor,        // money or percent, 2 decimals
    Fracao,       // stored as a fraction, shown and typed as a percentage
};

struct OpcaoAjuste
{
    QString valor;
    QString legenda;
};

struct AjustePdv
{
    QString nome;   // the control's name, the setting's key
    QString tabela; // PARAFAT, PARATLM, PARAPDV, PARACAD, PARAMPDV, PARARENTABILIDADE
    QString coluna;
    TipoAjuste tipo = TipoAjuste::Marca;
    int pagina = 0; // page of the form (0 "&Gerais PDV" .. 11 "Rentabilidade")
    QString rotulo;
    std::vector<OpcaoAjuste> opcoes = {}; // Opcao: values; Indice/IndiceTexto: captions by index
    int tamanho = 0;
    int base = 0;   // Indice: the stored value of the first item
    int padrao = 0; // Opcao/Indice: the design choice (-1 none), Inteiro: the design value
    int minimo = 0;
    int maximo = 0;      // Inteiro: 0 no upper bound
    int comparar = 0;    // Opcao: characters compared when loading (0: the whole text)
    int outroValor = -1; // Opcao: the item a value outside the list loads as (-1: the design choice)
};

// Every setting the configuration edits, in page order. Names are unique.
const std::vector<AjustePdv> &ajustesPdv();
const AjustePdv *FAjustePdv(const QString &nome);

// "Favor entrar em contato com o suporte." after the missing columns.
QString FAvisoColunasAusentes(const QStringList &ausentes);

// The typed value of the settings. Keys are the settings' names (`AjustePdv::nome`).
struct ConfiguracaoPdv
{
    std::map<QString, bool> marcas;     // Marca, MarcaOuNulo, MarcaInteira
    std::map<QString, int> indices;     // Opcao, Indice, IndiceTexto: the item chosen, -1 none
    std::map<QString, QString> textos;  // Texto, Codigo, Conta (the 7 digits)
    std::map<QString, qint64> inteiros; // Inteiro
    std::map<QString, Decimal> valores; // Valor; Fracao as the stored fraction
    std::map<QString, bool> vazios;     // a Valor left blank (VlrBonus: not written)

    bool marca(const QString &nome) const;
    int indice(const QString &nome) const;
    QString texto(const QString &nome) const;
    qint64 inteiro(const QString &nome) const;
    Decimal valor(const QString &nome) const;
    // The stored text of an Opcao setting ("" when none is chosen).
    QString opcao(const QString &nome) const;

    // "TABELA.COLUNA" of the columns the database lacks; their settings are neither loaded nor saved.
    QStringList ausentes;
    bool presente(const QString &nome) const;
    // The missing-column warning, empty when none is missing.
    QString aviso;

    // The branch's PARAMPDV row existed (else the design values, inserted by the save).
    bool linhaParamPdv = false;
    // Read-only columns that steer the form.
    bool ativaRentabilidade = false;     // PARARENTABILIDADE.ATIVARENTABILIDADE
    bool utilizaControleEntrega = false; // PARAFAT.UtilizaControleEntrega
    bool controleSerie = false;          // PARAFAT.ControleSerie
    bool precoEspecialComGrade = false;  // PARAMPDV.PRECOESPECIALCOMGRADE
    bool importaPedidoEcf = false;       // the branch's PARAMECF.IMPORTAPEDIDO is "S"

    // Beside the parameter rows.
    bool geraArqEcf = false;      // FILIAIS.GeraArqECF of the branch
    QString caminhoTxtEcf;        // FILIAIS.CaminhoTXTECF, at most 100 characters
    bool permiteOrcNfPdv = false; // PARANF.PermiteOrcNfPDV
    bool abertCxaTurno = false;   // PARACXA.ABERTCXA_TURNO is not 0

    // Passwords: whether one is stored, and a new one to set (empty: clear it).
    bool temSenhaTroca = false;
    bool temSenhaProposta = false;
    std::optional<QString> novaSenhaTroca;
    std::optional<QString> novaSenhaProposta;

    // The lists of the form.
    CodificacaoLucro codificacao;              // PARAFAT.CODIFICACAOLUCRO
    QStringList usuariosAlteraPreco;           // PARAFAT.USUARIOALTPRECO
    std::vector<UsuarioSomatoria> somatoria;   // CADUSUA.AcessaSomatoria, ADMIN and MESTRE left out
    QStringList usuariosF11, usuariosF12;      // PARATLM, written at once by their buttons
    QStringList gruposEtiqueta;                // PARATLM.GrupoEtqProdPDV
    GruposIsentos gruposIsentos;               // GRUPOSNAOVALIDAEST
    ContasParcela contasCheque, contasReceber; // COMPCHEQUE, COMPRECEBER of the branch
};

// TxJurosCh: the fraction 0.025 shows "2,50"; "3" typed stores 0.03.
QString FTaxaParaTela(const Decimal &fracao);
Decimal FTaxaDaTela(const QString &texto);
// A cash account through the mask: "1122333" shows "11.22.333"; the typed text keeps its digits.
QString FContaParaTela(const QString &conta);
QString FContaDaTela(const QString &texto);

// Loads everything for the branch; a missing optional column leaves its setting as designed and
// words the warning in `aviso`.
ConfiguracaoPdv FCarregaPdvSettings(db::Conexao &conexao, const QString &codEmpresa);

// Writes every setting in one transaction (the parameter rows, PARAMPDV inserted when missing,
// PARACXA, FILIAIS, PARANF, the somatória users, the exchange operation's stock flag, the list
// tables); a failure leaves everything as it was and reaches the caller. Joins a transaction the
// caller has open and then neither commits nor rolls it back. New passwords are hashed before the
// transaction starts.
void PGravaPdvSettings(db::Conexao &conexao, const QString &codEmpresa, const ConfiguracaoPdv &ajustes);

// The F11/F12 buttons' lists, written at once ("/" and each name followed by "/").
QString FListaUsuariosTecla(const QStringList &usuarios);
QStringList FLeUsuariosTecla(const QString &gravado);
void PGravaUsuariosTecla(db::Conexao &conexao, bool f12, const QStringList &usuarios);

} // namespace pdv
