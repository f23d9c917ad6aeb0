#include "pdv/PedeVendedor.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

std::vector<VendedorPdv> FVendedoresDaFilial(db::Conexao &conexao, const QString &codEmpresa)
{
    std::vector<VendedorPdv> r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND WHERE ATIVO = 'S' AND (CODEMPRESA IS "
                            "NULL OR TRIM(CODEMPRESA) = '' OR CODEMPRESA = :E) ORDER BY NOME"),
             {{QStringLiteral("E"), codEmpresa}})) {
        VendedorPdv v;
        v.codigo = l.texto(u"CODVENDEDOR").trimmed();
        v.nome = l.texto(u"NOME").trimmed();
        r.push_back(v);
    }
    return r;
}

VendedorDigitado FValidaVendedorDigitado(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &texto, bool codigoDeBarras)
{
    VendedorDigitado r;
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return r;
    const auto recusa = [&r](const QString &msg, bool limpa) {
        r.texto = msg;
        r.campo = QStringLiteral("CodVendedor");
        r.limpaCampo = limpa;
        return r;
    };
    if (codigoDeBarras) {
        const auto v = FVendedorPorCodBarras(conexao, t);
        if (!v)
            return recusa(QStringLiteral("Código de barras não cadastrado ou vendedor inativo!"), true);
        r.codigo = v->codigo;
        if (r.codigo.isEmpty())
            return recusa(kMsgVendedorEmBranco, false);
        r.fecha = true;
        return r;
    }
    r.codigo = shell::FZeroEsquerda(t, 4);
    if (!FVendedorAtivo(conexao, codEmpresa, r.codigo))
        return recusa(QStringLiteral("Código não cadastrado ou vendedor inativo!"), true);
    return r;
}

} // namespace pdv
