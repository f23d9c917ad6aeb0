#include "FiltroPesquisa.h"

#include "clients/AcessoCliente.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

bool FPedeSegundoNumero(db::Conexao &conexao)
{
    return shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("PEDIRSEGNUMPDV"))
               .trimmed()
               .toUpper() == u"S";
}

ClienteFiltro FVerificaClienteFiltro(db::Conexao &conexao, const QString &digitado)
{
    ClienteFiltro c;
    const QString texto = digitado.trimmed();
    if (texto.isEmpty())
        return c;
    const QString codigo = shell::FZeroEsquerda(texto, 8);
    const std::optional<clientes::DadosCliente> d = clientes::leCliente(conexao, codigo);
    if (!d) {
        static_cast<shell::Recusa &>(c) =
            shell::Recusa::de(shell::kMsgClienteNaoCadastrado, QStringLiteral("CodCliente")).limpando();
        return c;
    }
    c.codigo = codigo;
    c.nome = d->nome;
    return c;
}

QString FSegundoNumeroFiltro(const QString &digitado)
{
    const QString texto = digitado.trimmed();
    return texto.isEmpty() ? QString() : shell::FZeroEsquerda(texto, 8);
}

FiltroPedidos FFiltroDoDialogo(const QString &dataIni, const QString &dataFim, const QString &cliente,
                               const QString &pedidoCliente, bool somenteNaoFaturados)
{
    const auto data = [](const QString &t) {
        return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    };
    FiltroPedidos f;
    f.inicio = data(dataIni);
    f.fim = data(dataFim);
    f.cliente = cliente.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(cliente.trimmed(), 8);
    f.pedidoCliente = FSegundoNumeroFiltro(pedidoCliente);
    f.somenteNaoFaturados = somenteNaoFaturados;
    return f;
}

} // namespace pdv
