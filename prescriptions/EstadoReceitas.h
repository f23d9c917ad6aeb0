#pragma once

#include "prescriptions/AlocacaoLentes.h"
#include "prescriptions/ChecagensReceita.h"
#include "prescriptions/Receitas.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// The prescription entry screen of an order without widgets: its lists (the order's prescriptions, the
// copy taken on entry, the removed ones), the lens allocation, which buttons act, and the cycle of
// including, altering, deleting and confirming. The form only binds it.
namespace receitas {

struct ParametrosDigitacao
{
    QString codVendedor, codCliente, codPedido, codEmpresa, tipoPedido = QStringLiteral("55");
    QString modo; // the caller's mode letter: "I", "A", "C" or other
    QString nivelAcesso = QStringLiteral("3");
    std::vector<ItemPedidoLente> itens;
    QDate movimento;
    int anoBase = 0; // the session's century pivot of the typed dates
};

struct BotoesReceitas
{
    bool inc = false, incVisivel = true, alt = false, altVisivel = false, exc = false, ok = false,
         cancelar = false, sair = true;
    bool incOft = false, altOft = false, excOft = false, gravarOft = false, imprimirOft = false,
         cancelaOft = false;
    bool previstaHabilitada = false;
};

// What the screen holds of one prescription while it is keyed.
struct ReceitaNaTela
{
    DatasReceita datas; // texts of the five dates; movement, waiting, status filled by the state
    QString status = QStringLiteral("01");
    bool cancelada = false, aguardando = false;
    QString codCliente, codMedico, tratamento, cor, observacao;
    QString nomeCliente, nomeMedico;     // shown beside the codes
    std::array<LenteDigitada, 4> lentes; // LOD, LOE, POD, POE; measure texts in the order of kMedidas
};

class TEstadoReceitas
{
public:
    TEstadoReceitas(db::Conexao &conexao, TColReceitas &receitas, ParametrosDigitacao parametros);

    // Opening for the order: the copy, the lens products, the order read, the buttons.
    void abre();
    const BotoesReceitas &botoes() const { return m_botoes; }
    const ParametrosDigitacao &parametros() const { return m_p; }
    bool somenteLeitura() const { return m_somenteLeitura; }
    bool pedidoExiste() const { return m_pedidoExiste; }
    bool faturado() const { return m_faturado; }
    const QString &modoReceita() const { return m_modoReceita; }
    const QString &status() const { return m_status; }
    TColReceitas &receitas() { return m_receitas; }
    const TColReceitas &excluidas() const { return m_excluidas; }
    const TAlocacaoLentes &alocacao() const { return m_alocacao; }
    QStringList produtos() const { return m_alocacao.produtos(); }
    QString nomeCliente() const { return m_nomeCliente; }
    QString nomeVendedor() const { return m_nomeVendedor; }
    // The order's delivery date (invalid when the order has none or does not exist).
    QDate entregaPedido() const { return m_entregaPedido; }
    QString previstaTexto; // the header's expected delivery date, as typed

    // Every prescription of the client (of `parametros().codCliente`) as patient, whatever the order, only
    // to look at and print.
    void abreParaCliente();
    bool paraCliente() const { return m_paraCliente; }
    // BtInc/BtAlt: the order's prescriptions open for changes.
    void abreParaAlteracao(bool pelaAlteracao);
    // F2: a new prescription, the order's client as patient, status "01".
    ReceitaNaTela novaReceita();
    // F3 on a row: the prescription shown for editing; a message when refused.
    QString alteraReceita(int linha, ReceitaNaTela &tela);
    // F4 on a row, once confirmed.
    void excluiReceita(int linha);
    // Gravar: every check, then the prescription stored in the list; the refusal names the field
    // concerned; accepted when stored, with the notice "Receita incluída/alterada com sucesso.".
    using Recusa = shell::Recusa;
    Recusa gravaReceita(ReceitaNaTela &tela);
    // One field left with Enter (by its control name): its checks only; what it rewrites (a measure
    // with two decimals, a code zero-padded and its name, the laboratory date proposed from the
    // expected one) goes back into `tela`. The header's expected date is `previstaTexto`.
    Recusa confereCampo(const QString &campo, ReceitaNaTela &tela);
    void cancelaReceita();
    // BtExc: the refusal of an invoiced order, or nothing when it may ask for confirmation.
    QString podeExcluirTodas() const;
    void excluiTodas();
    // Ok: the refusal (nothing when accepted) and, when accepted, the message shown; an invoiced order
    // or mode "C" is saved at once in one transaction (rolled back and reported on failure).
    Recusa ok(QString &mensagemFinal);
    // Cancelar: the prescriptions and free lens units as they were on entry.
    void cancelar();
    // What the caller keeps: the list after Ok, the entry copy otherwise.
    const TColReceitas &resultado(bool confirmado) const { return confirmado ? m_receitas : m_originais; }

    // The prescription as the screen shows it (measures as texts, blank ones empty).
    ReceitaNaTela mostra(const TReceita &r) const;

private:
    QString proximoCodigoProvisorio() const;
    DatasReceita datasDe(const ReceitaNaTela &tela) const;
    Recusa confereStatus(ReceitaNaTela &tela);
    Recusa confereCliente(ReceitaNaTela &tela);
    Recusa confereMedico(ReceitaNaTela &tela);
    void marcaObrigatorias(ReceitaNaTela &tela);
    bool receitaObrigatoria(const QString &codProd);

    db::Conexao &m_conexao;
    TColReceitas &m_receitas;
    TColReceitas m_originais;
    TColReceitas m_excluidas;
    ParametrosDigitacao m_p;
    TAlocacaoLentes m_alocacao;
    BotoesReceitas m_botoes;
    bool m_somenteLeitura = false;
    bool m_paraCliente = false;
    bool m_pedidoExiste = false;
    bool m_faturado = false;
    QString m_modoReceita, m_status;
    QString m_nomeCliente, m_nomeVendedor;
    QDate m_entregaPedido;
    ReceitaPtr m_editada; // the prescription altered (null while including)
    std::map<QString, bool> m_obrigatoria;
};

// A copy of every prescription of the list, lens record included.
TColReceitas FCopiaReceitas(const TColReceitas &lista);

} // namespace receitas
