#pragma once

#include "shell/financeiro/Rateio.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

#include <vector>

// The apportionment form's rules without widgets: the documents shown, their lines, the line checks and
// Confirmar. The form binds it.
namespace shell {

struct DocumentoRateio
{
    TDadosDocRateio dados; // Contas holds the lines as typed
    QString Situacao;      // "1" open
    QString NumOrd;
    Decimal totalRateado() const;
    Decimal valorComJuros() const { return dados.Valor + dados.Juros; }
    // The grid's colouring: compared without rounding.
    bool incompleto() const { return totalRateado() != valorComJuros(); }
};

// The documents of the first load, to which Cance&lar returns.
struct OrigemRateio
{
    QString CodEmpresa, TipoDocto, CodDocto, CodAgente, NumOrd;
    int Tipo = 0; // 0: nothing loaded yet
};

// A refused line and the field the focus goes back to.
struct RecusaLinha : Recusa
{
    enum Campo
    {
        Nenhum,
        CentroCusto,
        ContaCaixa,
        Valor
    };
    Campo foco = Nenhum;

    static RecusaLinha de(const QString &texto, Campo foco)
    {
        RecusaLinha r;
        r.texto = texto;
        r.foco = foco;
        return r;
    }
};

class EstadoRateio
{
public:
    std::vector<DocumentoRateio> documentos;
    int atual = 0;                  // the document on screen
    bool rateioObrigatorio = false; // set by a settled title in the list entry point

    // The header of the set: agent code and name, document type and its description.
    QString CodAgente, NomeAgente, TipoDocto, DescTipoDoc;
    std::vector<OpcaoRateio> centros, contas; // what may be chosen for the set's origin
    OrigemRateio origem;
    int tipoOrigem = 0;
    bool modoLista = false;
    bool rateioAlterado = false;
    bool confirmaHabilitado = false;
    bool relacionadosHabilitado = true; // once until Cance&lar

    // The entry points. Each fixes the origin set on the first load; "Documento não localizado." when
    // nothing was found (Confirmar then stays off), else empty.
    QString PCarregaDocumentoPagar(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                                   const QString &codDocto, const QString &codFornec, const QString &numOrd);
    QString PCarregaDocumentoReceber(db::Conexao &conexao, const QString &codEmpresa,
                                     const QString &tipoDocto, const QString &codDocto,
                                     const QString &codCliente, const QString &numOrd);
    // Documents handed over in memory; a settled one takes its settled amounts and makes the
    // apportionment obligatory.
    void PCarregaListaDocumentos(db::Conexao &conexao, std::vector<TDadosDocRateio> lista);
    // The other documents of the first one's operation; the warning when lines were changed.
    QString FMostrarRelacionados(db::Conexao &conexao);
    // Cance&lar: back to the origin set as stored.
    void PCancelaTudo(db::Conexao &conexao);

    // Trimmed and zero-padded to 7, as the cost centres are kept.
    static QString FNormalizaCentroCusto(const QString &codigo);
    bool FCentroCustoValido(const QString &codigo) const;
    bool FContaCaixaValida(const QString &digitos) const;
    // The checks of OK in their order; `linhaEditada` is the line of the document on screen in "A" and "E".
    RecusaLinha FValidaLancamento(const QString &modo, const QString &centroCusto, const QString &contaCx,
                                  const Decimal &valor, int linhaEditada = -1) const;
    // Mode "I" compares every line; "A" and "E" skip the line being edited.
    // Empty when the line may be stored, else the warning.
    QString FValidaLinha(const QString &modo, const QString &centroCusto, const QString &contaCx,
                         int linhaEditada = -1) const;
    // OK of a checked line: "I" appends, "A" replaces and "E" deletes line `linha` of the document on screen.
    void PAplicaLinha(const QString &modo, int linha, const TContaRateio &conta);
    // Empty when every document may be stored; else the warning, with `atual` on the document at fault.
    QString FValidaConfirmacao();
    // A set with a document not open can only be viewed.
    bool somenteLeitura() const;
    // The list entry point's answer: the documents as on screen, with their lines.
    std::vector<TDadosDocRateio> FListaConfirmada() const;
    // The list entry point stores only payables and receivables.
    bool gravaAoConfirmar() const { return !modoLista || tipoOrigem == 1 || tipoOrigem == 2; }

private:
    QString carrega(db::Conexao &conexao, int origem, const QString &codEmpresa, const QString &tipoDocto,
                    const QString &codDocto, const QString &codAgente, const QString &numOrd);
    void abreListas(db::Conexao &conexao, int origem);
    std::vector<TDadosDocRateio> m_lista; // as the list's caller handed it, for Cance&lar
};

// Confirmar: checks, then stores every document's lines in one transaction. Gives the text shown
// ("Dados gravados com sucesso." or the refusal or "Erro na gravação dos dados.\rMotivo: " + reason) and
// whether it was stored; a failure stores nothing. In the list entry point of documents in memory
// (origins 3 and 4) nothing is stored and the text is empty.
struct ResultadoRateio
{
    bool gravado = false;
    bool concluido = false; // the form may close
    // Refused: the documents' check, or the write's failure in an error box titled "Erro". Stored:
    // accepted, with the notice "Dados gravados com sucesso.".
    Recusa recusa{};
};
ResultadoRateio PConfirmaRateio(db::Conexao &conexao, EstadoRateio &estado);

} // namespace shell
