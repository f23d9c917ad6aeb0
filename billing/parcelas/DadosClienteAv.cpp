#include "billing/parcelas/DadosClienteAv.h"

#include "billing/parcelas/MensagensParcelas.h"
#include "clients/Cliente.h"
#include "clients/Verificacoes.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

// The record as the client form's checks read it; consulting mode: the recipient is no register
// entry, so no duplicate-document search.
clientes::TelaCliente tela(const DestinatarioNota &d)
{
    clientes::TelaCliente t;
    t.modo = QStringLiteral("C");
    t.define(kCampoEstado, d.estado);
    t.define(kCampoCodCidade, d.codCidade);
    t.define(kCampoCgcCpf, d.cgcCpf);
    t.define(kCampoInscEst, d.inscEst);
    t.define(QStringLiteral("CodTipoPes"), d.pessoaFJ);
    return t;
}

void devolve(const clientes::TelaCliente &t, DestinatarioNota &d)
{
    d.estado = t.texto(kCampoEstado);
    d.codCidade = t.texto(kCampoCodCidade);
    d.cgcCpf = t.texto(kCampoCgcCpf);
    d.inscEst = t.texto(kCampoInscEst);
    d.pessoaFJ = t.texto(QStringLiteral("CodTipoPes"));
}

// The client form names a tab page this dialog does not have.
shell::Recusa semPagina(shell::Recusa r)
{
    r.pagina.clear();
    return r;
}

} // namespace

bool FAbreDadosClienteAv(db::Conexao &conexao, const QString &codCliente, bool forcar)
{
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARAFAT"), QStringLiteral("GERANFCLIENTEAV")))
        return false;
    if (forcar)
        return true;
    return shell::FValorParametro(conexao, "PARAFAT", "GERANFCLIENTEAV").trimmed() == u"S" &&
           shell::FValorParametro(conexao, "PARAFAT", "CLIENTEAV").trimmed() == codCliente.trimmed();
}

shell::Recusa FVerificaDestinatario(db::Conexao &conexao, const QString &campo, DestinatarioNota &d)
{
    if (campo == kCampoNome) {
        d.nome = d.nome.trimmed();
        return d.nome.isEmpty() ? shell::Recusa::de(kMsgNomeDestinatarioEmBranco, campo) : shell::Recusa{};
    }
    if (campo == kCampoCep) {
        const QString cep = shell::FSomenteNumeros(d.cep);
        if (d.cep.trimmed().isEmpty() || cep.isEmpty()) {
            d.cep.clear();
            return {};
        }
        if (cep.size() != 8)
            return shell::Recusa::de(kMsgCepInvalido, campo);
        d.cep = cep;
        return {};
    }
    clientes::TelaCliente t = tela(d);
    shell::Recusa r;
    if (campo == kCampoEstado) {
        t.define(kCampoEstado, d.estado.trimmed().toUpper());
        r = clientes::EstadoExit2(conexao, t);
    } else if (campo == kCampoCodCidade) {
        t.modo = QStringLiteral("A"); // the city is looked up in its state while editing only
        r = clientes::CodCidadeExit2(conexao, t);
    } else if (campo == kCampoCgcCpf) {
        r = clientes::CGCCPFExit2(conexao, clientes::FCarregaParametrosCliente(conexao), t);
        // Kept as the client save keeps a document: without its mask.
        if (r.aceita())
            t.define(kCampoCgcCpf, clientes::FDocumentoGravado(t.texto(kCampoCgcCpf)));
    } else if (campo == kCampoInscEst) {
        t.define(kCampoInscEst, d.inscEst.trimmed().toUpper());
        r = clientes::InscEstExit2(clientes::FCarregaParametrosCliente(conexao), t);
    } else {
        return {};
    }
    devolve(t, d);
    return semPagina(r);
}

shell::Recusa FValidaDestinatario(db::Conexao &conexao, DestinatarioNota &d)
{
    std::vector<shell::Aviso> avisos;
    for (const QString &campo :
         {kCampoNome, kCampoEstado, kCampoCodCidade, kCampoCep, kCampoCgcCpf, kCampoInscEst}) {
        shell::Recusa r = FVerificaDestinatario(conexao, campo, d);
        avisos.insert(avisos.end(), r.avisos.begin(), r.avisos.end());
        if (r.recusada()) {
            r.avisos = avisos;
            return r;
        }
    }
    shell::Recusa aceita;
    aceita.avisos = avisos;
    return aceita;
}

} // namespace faturamento
