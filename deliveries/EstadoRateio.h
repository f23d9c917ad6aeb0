#pragma once

#include "deliveries/Rateio.h"

#include <QString>

#include <vector>

// The apportionment form's rules without widgets: the documents shown, their lines, the line checks and
// Confirmar. The form binds it.
namespace entregas {

struct DocumentoRateio
{
    TDadosDocRateio dados; // Contas holds the lines as typed
    Decimal Juros;
    QString Situacao; // "1" open
    Decimal totalRateado() const;
};

class EstadoRateio
{
public:
    std::vector<DocumentoRateio> documentos;
    int atual = 0;                  // the document on screen
    bool rateioObrigatorio = false; // set by a settled title in the list entry point

    // Mode "I" compares every line; "A" and "E" skip the line being edited.
    // Empty when the line may be stored, else the warning.
    QString FValidaLinha(const QString &modo, const QString &centroCusto, const QString &contaCx,
                         int linhaEditada = -1) const;
    // Empty when every document may be stored; else the warning, with `atual` on the document at fault.
    QString FValidaConfirmacao();
    // A set with a document not open can only be viewed.
    bool somenteLeitura() const;
};

// Confirmar: checks, then stores every document's lines in one transaction. Gives the text shown
// ("Dados gravados com sucesso." or the refusal or "Erro na gravação dos dados.\rMotivo: " + reason) and
// whether it was stored; a failure stores nothing.
struct ResultadoRateio
{
    bool gravado = false;
    QString mensagem;
};
ResultadoRateio PConfirmaRateio(db::Conexao &conexao, EstadoRateio &estado);

} // namespace entregas
