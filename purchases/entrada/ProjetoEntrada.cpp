#include "ProjetoEntrada.h"

#include "purchases/entrada/MensagensCompras.h"

namespace compras {

namespace {

std::unique_ptr<LeituraProjeto> &leitura()
{
    static std::unique_ptr<LeituraProjeto> f;
    return f;
}

} // namespace

void instalaLeituraProjeto(std::unique_ptr<LeituraProjeto> le)
{
    leitura() = std::move(le);
}

const LeituraProjeto *leituraProjeto()
{
    return leitura().get();
}

shell::Recusa CodProjExit2(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString campo = QStringLiteral("CodProj");
    const qint64 codigo = e.texto(campo).toLongLong();
    if (!e.campo(campo).habilitado || codigo <= 0 || !e.parametros().usaControleProjetos)
        return {};
    const auto recusa = [&](const char *texto, bool limpa) {
        e.pagina = PaginaEntrada::Cabecalho;
        e.dicaProjeto.clear();
        shell::Recusa r = shell::Recusa::de(QString::fromUtf8(texto), campo);
        r.limpaCampo = limpa;
        return r;
    };
    if (!leitura())
        return recusa(kMsgProjetoSemLeitura, false);
    const std::optional<ProjetoEntrada> p = leitura()->FProjeto(conexao, e.sessao().CodEmpresaAtual, codigo);
    if (!p)
        return recusa(kMsgProjetoEntradaInexistente, true);
    if (p->concluido)
        return recusa(kMsgProjetoEntradaConcluido, false);
    e.dicaProjeto = QStringLiteral("Identificação: ") + p->nome;
    return {};
}

} // namespace compras
