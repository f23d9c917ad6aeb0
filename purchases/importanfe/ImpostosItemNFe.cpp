#include "purchases/importanfe/ImpostosItemNFe.h"

#include "purchases/importanfe/DmImportaNfe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace compras {

ImpostosItemNFe FImpostosItemNFe(TClassNFeImportaXML &leitor, int i, const Decimal &quantidade,
                                 const Decimal &preco, const Decimal &icmSubstitNota, bool stRateado)
{
    using G = TClassNFeImportaXML::GrupoIcms;
    using C = TClassNFeImportaXML::CampoIcms;
    const auto campo = [&](G g, C c) { return leitor.FDetIcms(i, g, c).trimmed(); };
    ImpostosItemNFe r;
    r.aliqIpi = FValorNFe(leitor.FDetIPIPIPI(i));
    r.consValorItem = leitor.FDetIndTot(i).trimmed() == QLatin1String("1");
    for (const G g : {G::g00, G::g10, G::g20, G::g51, G::g70, G::g90})
        if (const QString p = campo(g, C::pICMS); !p.isEmpty()) {
            r.aliqIcm = FValorNFe(p);
            break;
        }
    QString reducao;
    if (const QString b = campo(G::g30, C::vBCST); !b.isEmpty()) {
        r.baseSt = FValorNFe(b);
    } else if (!leitor.FDetICMS40Orig(i).trimmed().isEmpty()) {
        r.baseSt = Decimal(0);
        r.baseIcm = Decimal(0);
    } else {
        const struct
        {
            G grupo;
            bool reduz;
        } bases[] = {{G::g00, false}, {G::g10, false}, {G::g20, true},
                     {G::g51, true},  {G::g70, true},  {G::g90, true}};
        for (const auto &b : bases)
            if (const QString v = campo(b.grupo, C::vBC); !v.isEmpty()) {
                r.baseIcm = FValorNFe(v);
                if (b.reduz)
                    reducao = campo(b.grupo, C::pRedBC);
                break;
            }
    }
    if (!stRateado) {
        const struct
        {
            G grupo;
            bool sobreBaseSt;
        } sts[] = {{G::g10, false}, {G::g30, true}, {G::g60, true}, {G::g70, false}, {G::g90, false}};
        for (const auto &s : sts)
            if (const QString v = campo(s.grupo, C::vICMSST); !v.isEmpty()) {
                r.valorSt = FValorNFe(v);
                const Decimal valor = quantidade * preco;
                if (valor == Decimal(0))
                    throw shell::ErroNegocio(
                        QStringLiteral(
                            "A margem de substituição tributária do item %1 não pode ser calculada com "
                            "quantidade ou preço zero.")
                            .arg(i + 1));
                const Decimal base = s.sobreBaseSt ? r.baseSt : r.baseIcm;
                r.lucroSt = shell::FArredonda(6, base * Decimal(100) / valor - Decimal(100));
                break;
            }
    }
    const Decimal reduzido = reducao.isEmpty() ? Decimal(0) : FValorNFe(reducao);
    if (r.aliqIcm > Decimal(0) || icmSubstitNota > Decimal(0))
        r.baseIcm = shell::FArredonda(6, reduzido > Decimal(0) ? Decimal(100) - reduzido : Decimal(100));
    else
        r.baseIcm = Decimal(0);
    r.ct = leitor.FDetICMSOrigCST(i).trimmed();
    return r;
}

} // namespace compras
