#include "PainelClientePdv.h"

#include "clients/AcessoCliente.h"
#include "clients/MensagensClientes.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

const QString kCampo = QStringLiteral("CodCliente");

ClienteDoPainel recusa(ClienteDoPainel r, const QString &texto)
{
    r.texto = texto;
    r.campo = kCampo;
    r.limpaCampo = true;
    r.nome.clear();
    return r;
}

// The client of that code; refusals for a missing or inactive one.
ClienteDoPainel leCliente(db::Conexao &conexao, const QString &texto, db::Resultado &linha)
{
    ClienteDoPainel r;
    r.codigo = shell::FZeroEsquerda(texto.trimmed(), 8);
    linha = clientes::registroCliente(conexao, r.codigo);
    if (linha.vazio())
        return recusa(r, clientes::kMsgClienteNaoCadastrado);
    r.nome = linha.primeira().texto(u"NOME").trimmed();
    if (linha.primeira().texto(u"ATIVO").trimmed().toUpper() == u"N")
        return recusa(r, QStringLiteral("Cliente desativado."));
    r.codPrazo = linha.primeira().texto(u"CODPRAZO").trimmed();
    return r;
}

} // namespace

ClienteDoPainel CodClienteExit(db::Conexao &conexao, const QString &texto, bool permitirVendaCliBloq)
{
    if (texto.trimmed().isEmpty()) {
        ClienteDoPainel r;
        r.abrePesquisa = true;
        return r;
    }
    db::Resultado linha;
    ClienteDoPainel r = leCliente(conexao, texto, linha);
    if (r.recusada())
        return r;
    if (linha.primeira().texto(u"CLIBLOQUEADO").trimmed().toUpper() == u"S") {
        if (!permitirVendaCliBloq)
            return recusa(r, QStringLiteral("Cliente Bloqueado. Vendas com pagamento À Vista, Convênio ou "
                                            "Financeira não estão liberados para clientes bloqueados."));
        r.avisa(QStringLiteral("Cliente Bloqueado. Será permitido apenas vendas com pagamento À Vista, "
                               "Convênio ou Financeira."));
    }
    return r;
}

ClienteDoPainel BtOkNomeClick(db::Conexao &conexao, const QString &texto)
{
    db::Resultado linha;
    return leCliente(conexao, texto, linha);
}

} // namespace pdv
